#include "mainwindow/updater/InstallerSignature.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace installersignature
{
QByteArray builtInPublicKey()
{
    static const unsigned char key[32] = {0xad, 0xf1, 0x95, 0xaa, 0xae, 0x11, 0x08, 0x22, 0x50, 0x9f, 0x7b,
                                          0x64, 0x11, 0xc1, 0xb7, 0x8d, 0xaf, 0x0f, 0x4d, 0xb2, 0x0b, 0x34,
                                          0xbe, 0x21, 0x82, 0x5b, 0x27, 0xa3, 0x4e, 0x86, 0xe6, 0xd0};
    return QByteArray(reinterpret_cast<const char*>(key), sizeof key);
}

bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey)
{
    if (signature.size() != 64 || publicKey.size() != 32)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Ed25519 signs the whole message at once; installers are small enough to read whole.
    const QByteArray content = file.readAll();
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()), 32),
        &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            size_t(signature.size()),
                            reinterpret_cast<const unsigned char*>(content.constData()),
                            size_t(content.size())) == 1;
}
} // namespace installersignature
