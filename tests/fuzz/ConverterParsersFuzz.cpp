// Feeds the IDTF parser and the U3D writer mutated IDTF texts, the tests' U3D reader mutated U3D
// files, and Quorrel's mesh reading (the mesh check, then the engine's reader and the IDTF writer on
// what the check let through) mutated meshes, and checks that nothing crashes or loops: every input
// is either converted or refused with a message, and what the writer wrote is read back.
//
// Run by hand, best under AddressSanitizer:
//   cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTW_ASAN=ON
//   cmake --build build-asan -j8 --target tw_converter_fuzz
//   build-asan/tests/fuzz/tw_converter_fuzz [inputs=20000] [seed=1] [folder of seed meshes]
// The meshes of the seed folder (tests/converter/meshes: what earlier fuzzing found) are read as they
// are first, then mutated beside the sample mesh.
// It prints a summary and exits with 1 when a converted input's U3D file cannot be read back.
#include "CheckedMesh.h"
#include "IDTFSerializer.h"
#include "IdtfDocument.h"
#include "IdtfScene.h"
#include "MeshFileCheck.h"
#include "SceneViewConfig.h"
#include "TestScene.h"
#include "U3dTestReader.h"
#include "U3dWriter.h"

#include <OGRE/Ogre.h>
#include <OGRE/OgreMeshSerializer.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
const char* const sample = R"(FILE_FORMAT "IDTF"
FORMAT_VERSION 100

NODE "MODEL" {
	NODE_NAME "Board"
	PARENT_LIST {
		PARENT_COUNT 1
		PARENT 0 {
			PARENT_NAME "<NULL>"
			PARENT_TM {
				1 0 0 0
				0 1 0 0
				0 0 1 0
				0 0 0 1
			}
		}
	}
	RESOURCE_NAME "ResModel0"
}

RESOURCE_LIST "SHADER" {
	RESOURCE_COUNT 1
	RESOURCE 0 {
		RESOURCE_NAME "ShaderModel0"
		ATTRIBUTE_LIGHTING_ENABLED "TRUE"
		ATTRIBUTE_ALPHA_TEST_ENABLED "TRUE"
		ATTRIBUTE_USE_VERTEX_COLOR "FALSE"
		SHADER_ALPHA_TEST_REFERENCE 0
		SHADER_ALPHA_TEST_FUNCTION "ALWAYS"
		SHADER_MATERIAL_NAME "Material0"
		SHADER_ACTIVE_TEXTURE_COUNT 0
	}
}

RESOURCE_LIST "MATERIAL" {
	RESOURCE_COUNT 1
	RESOURCE 0 {
		RESOURCE_NAME "Material0"
		MATERIAL_AMBIENT 1 1 1 1
		MATERIAL_DIFFUSE 0.8 0.6 0.4 1
		MATERIAL_SPECULAR 0 0 0 1
		MATERIAL_EMISSIVE 0 0 0 1
		MATERIAL_REFLECTIVITY 0.5
		MATERIAL_OPACITY 1
	}
}

RESOURCE_LIST "MODEL" {
	RESOURCE_COUNT 1
	RESOURCE 0 {
		RESOURCE_NAME "ResModel0"
		MODEL_TYPE "MESH"
		MESH {
			FACE_COUNT 2
			MODEL_POSITION_COUNT 4
			MODEL_NORMAL_COUNT 4
			MODEL_DIFFUSE_COLOR_COUNT 0
			MODEL_SPECULAR_COLOR_COUNT 0
			MODEL_TEXTURE_COORD_COUNT 4
			MODEL_BONE_COUNT 0
			MODEL_SHADING_COUNT 1
			MODEL_SHADING_DESCRIPTION_LIST {
				SHADING_DESCRIPTION 0 {
					TEXTURE_LAYER_COUNT 1
					TEXTURE_COORD_DIMENSION_LIST {
						TEXTURE_LAYER 0 DIMENSION: 2
					}
					SHADER_ID 0
				}
			}
			MESH_FACE_POSITION_LIST {
				2 1 0
				3 2 0
			}
			MESH_FACE_NORMAL_LIST {
				2 1 0
				3 2 0
			}
			MESH_FACE_SHADING_LIST {
				0
				0
			}
			MESH_FACE_TEXTURE_COORD_LIST {
				FACE 0 {
				TEXTURE_LAYER 0 TEX_COORD: 2 1 0
				}
				FACE 1 {
				TEXTURE_LAYER 0 TEX_COORD: 3 2 0
				}
			}
			MODEL_POSITION_LIST {
				-0.000000000 0.000000000 0.000000000
				-1.000000000 0.000000000 0.000000000
				-1.000000000 1.000000000 0.000000000
				-0.000000000 1.000000000 0.000000000
			}
			MODEL_NORMAL_LIST {
				-0 0 1
				-0 0 1
				-0 0 1
				-0 0 1
			}
			MODEL_TEXTURE_COORD_LIST {
				0 0 0 0
				1 0 0 0
				1 1 0 0
				0 1 0 0
			}
		}
	}
}

MODIFIER "SHADING" {
	MODIFIER_NAME "Board"
	PARAMETERS {
		SHADER_LIST_COUNT 1
		SHADING_GROUP {
			SHADER_LIST 0 {
				SHADER_COUNT 1
				SHADER_NAME_LIST {
					SHADER 0 NAME: "ShaderModel0"
				}
			}
		}
	}
}
)";

const char* const tokens[] = {
    "{",      "}",     "\"", "0",  "-1",         "4294967295",       "99999",
    "1e39",   "nan",   "\n", "\t", "FACE_COUNT", "RESOURCE_COUNT 0", "TEXTURE_LAYER_COUNT 9",
    "MESH {", "<NULL>"};

std::string mutateText(std::string text, std::mt19937& random)
{
    const int edits = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < edits && !text.empty(); ++i)
    {
        const size_t at = random() % text.size();
        switch (random() % 4)
        {
        case 0:
            text.erase(at, 1 + random() % 12);
            break;
        case 1:
            text.insert(at, tokens[random() % (sizeof tokens / sizeof *tokens)]);
            break;
        case 2:
            text[at] = static_cast<char>(random() % 256);
            break;
        default:
        {
            const size_t from = random() % text.size();
            text.insert(at, text.substr(from, random() % 200));
            break;
        }
        }
    }
    return text;
}

std::vector<uint8_t> mutateBytes(std::vector<uint8_t> bytes, std::mt19937& random)
{
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits && !bytes.empty(); ++i)
    {
        const size_t at = random() % bytes.size();
        switch (random() % 3)
        {
        case 0:
            bytes[at] = static_cast<uint8_t>(random());
            break;
        case 1:
            bytes.erase(bytes.begin() + static_cast<long>(at),
                        bytes.begin() + static_cast<long>(std::min(bytes.size(), at + 1 + random() % 16)));
            break;
        default:
            bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8));
            break;
        }
    }
    return bytes;
}

// A mesh as the desktop program exports it: two boards, each with its own vertices, and edge lists.
std::vector<uint8_t> sampleMesh(const QString& folder)
{
    convertertest::defineMaterial("Material_0");
    Ogre::MeshPtr mesh = convertertest::buildMesh(
        "FuzzSample", {convertertest::box({0, 0, 0}, {600, 18, 400}, "Material_0"),
                       convertertest::box({0, 18, 0}, {18, 700, 400}, "Material_0")});
    mesh->buildEdgeList();
    const QString path = QDir(folder).filePath("sample.mesh");
    Ogre::MeshSerializer().exportMesh(mesh.get(), path.toStdString());
    convertertest::releaseMesh(mesh);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// The converter's mesh reading: false when the check refused the bytes.
bool readMesh(std::vector<uint8_t> bytes)
{
    meshcheck::CheckedMesh mesh;
    Ogre::MeshSerializer serializer;
    if (!mesh.read(bytes.data(), bytes.size(), "FuzzInput", serializer).empty())
        return false;
    MeshHierarchy hierarchy;
    hierarchy.meshCount = 1;
    hierarchy.names = {"Board"};
    hierarchy.parents = {-1};
    hierarchy.relations = {{}};
    for (unsigned i = 0; i < mesh.get()->getNumSubMeshes(); ++i)
        hierarchy.relations[0].push_back(int(i));
    std::vector<std::string> boundsNodes;
    Ogre::IDTFSerializer writer;
    writer.exportMesh(hierarchy, mesh.get(), LightSettings(), boundsNodes);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const long inputs = argc > 1 ? std::stol(argv[1]) : 20000;
    std::mt19937 random(argc > 2 ? static_cast<unsigned>(std::stoul(argv[2])) : 1u);
    QTemporaryDir emptyFolder;

    std::vector<std::string> warnings;
    const u3d::Scene scene = u3d::IdtfScene::read(IdtfDocument::parse(sample));
    const std::vector<uint8_t> good =
        u3d::U3dWriter::write(scene, emptyFolder.path().toStdString(), warnings);
    convertertest::readU3d(good);

    // The IDTF writer writes into the working folder.
    QTemporaryDir meshFolder;
    QDir::setCurrent(meshFolder.path());
    const std::vector<uint8_t> mesh = sampleMesh(meshFolder.path());
    if (!readMesh(mesh))
    {
        std::printf("the sample mesh is refused: %s\n", meshcheck::checkMesh(mesh.data(), mesh.size()).c_str());
        return 1;
    }
    long meshesRead = 0, meshesRefused = 0;
    std::vector<std::vector<uint8_t>> meshes = {mesh};
    if (argc > 3)
    {
        const QDir seeds(QString::fromLocal8Bit(argv[3]));
        const QStringList names = seeds.entryList({"*.mesh"}, QDir::Files, QDir::Name);
        if (names.isEmpty())
        {
            std::printf("no seed meshes in %s\n", argv[3]);
            return 1;
        }
        for (const QString& name : names)
        {
            QFile file(seeds.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
            {
                std::printf("cannot read the seed %s\n", qPrintable(name));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            meshes.emplace_back(bytes.begin(), bytes.end());
            const bool converted = readMesh(meshes.back());
            std::printf("seed %s: %s\n", qPrintable(name), converted ? "converted" : "refused");
        }
    }

    long converted = 0, refused = 0, read = 0, rejected = 0;
    for (long i = 0; i < inputs; ++i)
    {
        const std::string text = mutateText(sample, random);
        std::vector<uint8_t> bytes;
        try
        {
            const u3d::Scene mutated = u3d::IdtfScene::read(IdtfDocument::parse(text));
            bytes = u3d::U3dWriter::write(mutated, emptyFolder.path().toStdString(), warnings);
            ++converted;
        }
        catch (const std::runtime_error&)
        {
            ++refused;
        }
        if (!bytes.empty())
        {
            try
            {
                convertertest::readU3d(bytes);
            }
            catch (const std::runtime_error& e)
            {
                std::printf("finding at input %ld: %s\n--- IDTF ---\n%s\n", i, e.what(), text.c_str());
                return 1;
            }
        }
        try
        {
            convertertest::readU3d(mutateBytes(good, random));
            ++read;
        }
        catch (const std::runtime_error&)
        {
            ++rejected;
        }
        warnings.clear();

        std::vector<uint8_t> damaged = mutateBytes(meshes[random() % meshes.size()], random);
        if (random() % 4 == 0)
            damaged.resize(random() % (damaged.size() + 1));
        if (readMesh(std::move(damaged)))
            ++meshesRead;
        else
            ++meshesRefused;
    }
    std::printf("IDTF: %ld converted, %ld refused; U3D: %ld read, %ld rejected; meshes: %ld read, %ld "
                "refused\n",
                converted, refused, read, rejected, meshesRead, meshesRefused);
    return 0;
}
