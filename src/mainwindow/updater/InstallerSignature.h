// Checks the Ed25519 detached signature of a downloaded installer against the release public key
// built into the program.
#pragma once

#include <QByteArray>
#include <QString>

namespace installersignature
{
// The raw 32-byte public key of the release signing key.
QByteArray builtInPublicKey();
// True when signature (64 raw bytes) is the signature of the file's whole content under key.
bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey);
} // namespace installersignature
