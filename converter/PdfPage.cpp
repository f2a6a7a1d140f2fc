#include "PdfPage.h"

#include <hpdf.h>
#include <hpdf_doc.h>
#include <hpdf_u3d.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

const char* const temporaryU3dName = "__temp__.u3d";

namespace
{
std::jmp_buf g_recoveryPoint;

void pdfErrorHandler(HPDF_STATUS errorNo, HPDF_STATUS detailNo, void* /*userData*/)
{
    std::printf("ERROR: error_no=%04X, detail_no=%u\n", static_cast<unsigned>(errorNo),
                static_cast<unsigned>(detailNo));
    std::fflush(stdout);
    std::longjmp(g_recoveryPoint, 1);
}

// Everything between the recovery point and the last libHaru call uses plain values only, so the
// jump back skips no destructor.
int writePage(const char* destination, const CameraSettings& camera, const char* const* boundsNodes,
              size_t count)
{
    HPDF_Doc pdf = HPDF_New(pdfErrorHandler, nullptr);
    if (!pdf)
    {
        std::printf("error: cannot create PdfDoc object\n");
        return 1;
    }
    pdf->pdf_version = HPDF_VER_17;
    if (setjmp(g_recoveryPoint))
    {
        HPDF_Free(pdf);
        return 1;
    }
    HPDF_Page page = HPDF_AddPage(pdf);
    HPDF_Page_SetWidth(page, 600);
    HPDF_Page_SetHeight(page, 600);
    HPDF_U3D u3d = HPDF_LoadU3DFromFile(pdf, temporaryU3dName);
    HPDF_Dict view = HPDF_Create3DView(pdf->mmgr, "DefaultView");
    HPDF_3DView_SetCamera(
        view, static_cast<HPDF_REAL>(-camera.TargetX), static_cast<HPDF_REAL>(camera.TargetY),
        static_cast<HPDF_REAL>(camera.TargetZ), static_cast<HPDF_REAL>(-camera.CamVectorX),
        static_cast<HPDF_REAL>(camera.CamVectorY), static_cast<HPDF_REAL>(camera.CamVectorZ),
        static_cast<HPDF_REAL>(camera.Orbit), static_cast<HPDF_REAL>(radiansToDegrees(camera.Roll)));
    HPDF_3DView_SetPerspectiveProjection(view, static_cast<HPDF_REAL>(radiansToDegrees(camera.FOV)));
    HPDF_3DView_SetBackgroundColor(view, 1, 1, 1);
    HPDF_3DView_AddNode(view, "xlabel", 1, HPDF_FALSE);
    HPDF_3DView_AddNode(view, "ylabel", 0.5f, HPDF_TRUE);
    for (size_t i = 0; i < count; ++i)
        HPDF_3DView_AddNode(view, boundsNodes[i], 1, HPDF_FALSE);
    HPDF_U3D_Add3DView(u3d, view);
    HPDF_U3D_SetDefault3DView(u3d, "DefaultView");
    const HPDF_Rect rect = {0, 0, 600, 600};
    HPDF_Annotation annotation = HPDF_Page_Create3DAnnot(page, rect, u3d);
    HPDF_Dict activation = static_cast<HPDF_Dict>(HPDF_Dict_GetItem(annotation, "3DA", HPDF_OCLASS_DICT));
    if (activation)
    {
        HPDF_Dict_AddBoolean(activation, "TB", HPDF_TRUE);
        HPDF_Dict_AddBoolean(activation, "NP", HPDF_TRUE);
    }
    HPDF_SaveToFile(pdf, destination);
    HPDF_Free(pdf);
    return 0;
}
} // namespace

double radiansToDegrees(double radians)
{
    return radians * 180.0 / 3.141592653589793;
}

int writePdf(const std::string& destination, const SceneViewConfig& config)
{
    std::vector<const char*> nodes;
    for (const std::string& name : config.boundsNodeNames)
        nodes.push_back(name.c_str());
    return writePage(destination.c_str(), config.camera, nodes.data(), nodes.size());
}
