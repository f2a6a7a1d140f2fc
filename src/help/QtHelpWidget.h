// The help viewer: the contents of the help file as a tree beside the pages, with Start Page, Go Back
// and Go Forward. The pages are extracted once into a private folder that goes with the viewer.
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

#include <memory>

class CHelpFileReader;
class QCommandLinkButton;
class QTemporaryDir;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

class QtHelpWidget : public QDialog
{
    Q_OBJECT

  public:
    explicit QtHelpWidget(const QString& helpFilePath, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~QtHelpWidget() override;

    // Opens the file, extracts it into a fresh private folder and fills the contents.
    void loadHelpFile(const QString& filePath);
    void fillContents();
    // Selects the page's contents entry, which loads the page; nothing for a page not in the contents.
    void showTopic(const QString& page);
    // The first entry below parent (the top level for null), depth first, whose page name is page;
    // for a null page, the first entry that has a page.
    QTreeWidgetItem* findItem(const QString& page, QTreeWidgetItem* parent) const;

    // The folder the pages were extracted to; empty when the file could not be read.
    QString helpFolder() const { return m_helpFolder; }
    // The local-file URL of a page inside the help folder; empty for a name that leaves the folder.
    QUrl pageUrl(const QString& page) const;

  public slots:
    void onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onURLChanged(const QUrl& url);
    void openFirstPage();

  private:
    void setupUi();
    static QTreeWidgetItem* findIn(const QString& page, QTreeWidgetItem* item);

    QTreeWidget* m_treeWidget = nullptr;
    QTextBrowser* m_webView = nullptr;
    QCommandLinkButton* m_homeButton = nullptr;
    QCommandLinkButton* m_backButton = nullptr;
    QCommandLinkButton* m_forwardButton = nullptr;
    std::unique_ptr<CHelpFileReader> m_reader;
    std::unique_ptr<QTemporaryDir> m_extractionFolder;
    QString m_helpFolder;
};
