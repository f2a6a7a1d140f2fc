// A real local FTP server (pyftpdlib) serving an update folder, an updater pointed at it, a test
// signing key and message boxes answered from a queue and recorded.
#pragma once

#include "mainwindow/updater/AutoUpdater.h"
#include "platform/UserMessages.h"

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

class UpdateDescriptionDialog;

// An Ed25519 key pair made for one test run.
class TestSigningKey
{
  public:
    TestSigningKey();
    ~TestSigningKey();
    QByteArray publicKey() const;
    QByteArray sign(const QByteArray& message) const;

  private:
    void* m_key;
};

class UpdateServerFixture : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the server; bytesPerSecond > 0 slows its downloads.
    void startServer(int bytesPerSecond = 0);
    void stopServer();
    // Writes a file of the served update folder.
    void serve(const QString& name, const QByteArray& content);
    // Serves an installer of the given size and its signature under key.
    QByteArray serveInstaller(int size, const TestSigningKey& key);
    // A new updater on the server, trusting m_key, starting nothing.
    std::unique_ptr<AutoUpdater> makeUpdater();
    UpdateServerSettings serverSettings() const;

    // Runs work on the description dialog once it is shown.
    static void whenDescriptionShown(std::function<void(UpdateDescriptionDialog*)> work);
    bool waitFor(const std::function<bool()>& condition, int milliseconds = 15000);

    void answer(platform::MessageButton button) { m_answers.push_back(button); }
    const std::vector<platform::MessageRequest>& boxes() const { return m_boxes; }

    QTemporaryDir m_root;
    QString m_workFolder;
    QString m_updateFolder;
    int m_port = 0;
    TestSigningKey m_key;
    std::vector<QString> m_started;
    bool m_exited = false;

  private:
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<platform::ScopedMessagePresenter> m_presenter;
    std::deque<platform::MessageButton> m_answers;
    std::vector<platform::MessageRequest> m_boxes;
};
