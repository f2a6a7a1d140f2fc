// Reads one compiled help file: opens it, extracts its pages and folders into a folder on disk and
// parses the extracted contents file.
#pragma once

#include <QString>

struct chmFile;
class QHHCHandler;

class CHelpFileReader
{
  public:
    // No file access yet.
    explicit CHelpFileReader(const QString& filePath);
    ~CHelpFileReader();
    CHelpFileReader(const CHelpFileReader&) = delete;
    CHelpFileReader& operator=(const CHelpFileReader&) = delete;

    // True when the file could be opened.
    bool open();
    // Extracts every object into targetFolder and remembers where the contents file went.
    bool extractAll(const QString& targetFolder);
    // Runs a fresh contents parser over the extracted contents file with the handler.
    void parseContents(QHHCHandler* handler);

    QString filePath() const { return m_filePath; }
    QString contentsFilePath() const { return m_contentsFilePath; }

  private:
    QString m_filePath;
    QString m_contentsFilePath;
    chmFile* m_handle = nullptr;
};
