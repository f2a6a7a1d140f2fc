// Where the auto-updater finds the update server and the download counter, read from the program's
// settings store under "AutoUpdate/". No password or token is built into the program.
#pragma once

#include <QString>

struct UpdateServerSettings
{
    QString scheme; // "ftp"
    QString host;   // the update server
    int port = 21;
    QString folder;   // "/autoupdates/V3"
    QString userName; // percent-escapes already decoded
    QString password;
    QString counterUrl; // scheme, host and path of the download counter; empty: no counting
    QString counterToken;
    long connectTimeoutSeconds = 20;
    long stallTimeoutSeconds = 30;

    static UpdateServerSettings read();
};
