#include "UpdateServerFixture.h"

#include "appcore/CApplicationSettings.h"
#include "mainwindow/updater/UpdateDescriptionDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <openssl/evp.h>

TestSigningKey::TestSigningKey() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}

TestSigningKey::~TestSigningKey()
{
    EVP_PKEY_free(static_cast<EVP_PKEY*>(m_key));
}

QByteArray TestSigningKey::publicKey() const
{
    QByteArray raw(32, '\0');
    size_t length = 32;
    EVP_PKEY_get_raw_public_key(static_cast<EVP_PKEY*>(m_key), reinterpret_cast<unsigned char*>(raw.data()),
                                &length);
    return raw;
}

QByteArray TestSigningKey::sign(const QByteArray& message) const
{
    QByteArray signature(64, '\0');
    size_t length = 64;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, static_cast<EVP_PKEY*>(m_key));
    EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                   reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
    EVP_MD_CTX_free(context);
    return signature;
}

void UpdateServerFixture::SetUp()
{
    ASSERT_TRUE(m_root.isValid());
    m_workFolder = m_root.filePath(QStringLiteral("work"));
    m_updateFolder = m_root.filePath(QStringLiteral("server/autoupdates/V3"));
    ASSERT_TRUE(QDir().mkpath(m_workFolder));
    ASSERT_TRUE(QDir().mkpath(m_updateFolder));
    setAutoUpdateEnabled(true);
    m_presenter = std::make_unique<platform::ScopedMessagePresenter>(
        [this](const platform::MessageRequest& request)
        {
            m_boxes.push_back(request);
            if (!m_answers.empty())
            {
                const platform::MessageButton next = m_answers.front();
                m_answers.pop_front();
                return next;
            }
            return (request.buttons & platform::Ok) ? platform::Ok : platform::No;
        });
}

void UpdateServerFixture::TearDown()
{
    stopServer();
    m_presenter.reset();
    setAutoUpdateEnabled(true);
}

void UpdateServerFixture::startServer(int bytesPerSecond)
{
    const QString portFile = m_root.filePath(QStringLiteral("port"));
    QFile::remove(portFile);
    m_server = std::make_unique<QProcess>();
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server->start(QStringLiteral(TW_SYSTEM_PYTHON),
                    {QStringLiteral(TW_FTP_SERVER_SCRIPT), m_root.filePath(QStringLiteral("server")),
                     portFile, QStringLiteral("twcrashreports"), QStringLiteral("qwertyuio"),
                     QString::number(bytesPerSecond)});
    ASSERT_TRUE(m_server->waitForStarted(5000));
    ASSERT_TRUE(waitFor([&] { return QFile::exists(portFile); }, 10000)) << "the FTP server did not start";
    QFile file(portFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    m_port = file.readAll().toInt();
    ASSERT_GT(m_port, 0);
}

void UpdateServerFixture::stopServer()
{
    if (!m_server)
        return;
    m_server->kill();
    m_server->waitForFinished(5000);
    m_server.reset();
}

void UpdateServerFixture::serve(const QString& name, const QByteArray& content)
{
    QFile file(QDir(m_updateFolder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray UpdateServerFixture::serveInstaller(int size, const TestSigningKey& key)
{
    QByteArray installer("#!/bin/sh\nexit 0\n");
    installer.append(QByteArray(size - installer.size(), 'x'));
    serve(AutoUpdater::installerName(), installer);
    serve(AutoUpdater::signatureName(), key.sign(installer));
    return installer;
}

UpdateServerSettings UpdateServerFixture::serverSettings() const
{
    UpdateServerSettings settings;
    settings.scheme = QStringLiteral("ftp");
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = m_port;
    settings.folder = QStringLiteral("/autoupdates/V3");
    settings.userName = QStringLiteral("twcrashreports");
    settings.password = QStringLiteral("qwertyuio");
    settings.connectTimeoutSeconds = 2;
    settings.stallTimeoutSeconds = 2;
    return settings;
}

std::unique_ptr<AutoUpdater> UpdateServerFixture::makeUpdater()
{
    auto updater = std::make_unique<AutoUpdater>(m_workFolder);
    updater->setServerSettings(serverSettings());
    updater->setTrustedPublicKey(m_key.publicKey());
    updater->setInstallerStarter(
        [this](const QString& path)
        {
            m_started.push_back(path);
            return true;
        });
    updater->setProgramExit([this] { m_exited = true; });
    return updater;
}

void UpdateServerFixture::whenDescriptionShown(std::function<void(UpdateDescriptionDialog*)> work)
{
    auto* timer = new QTimer();
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, work]
                     {
                         auto* dialog =
                             qobject_cast<UpdateDescriptionDialog*>(QApplication::activeModalWidget());
                         if (!dialog || !dialog->isVisible())
                             return;
                         timer->stop();
                         timer->deleteLater();
                         work(dialog);
                     });
    timer->start(20);
}

bool UpdateServerFixture::waitFor(const std::function<bool()>& condition, int milliseconds)
{
    return QTest::qWaitFor(condition, milliseconds);
}
