// The help file reader over chmlib.
#include "help/CHelpFileReader.h"

#include "help/HelpFileExtraction.h"
#include "help/QHHCParser.h"

#include <QFile>

#include <chm_lib.h>

CHelpFileReader::CHelpFileReader(const QString& filePath) : m_filePath(filePath) {}

CHelpFileReader::~CHelpFileReader()
{
    if (m_handle)
        chm_close(m_handle);
}

bool CHelpFileReader::open()
{
    // Reopening releases the earlier handle first, which would otherwise leak.
    if (m_handle)
        chm_close(m_handle);
    // A failed open leaves a null handle, which the destructor skips and extractHelpFile refuses.
    m_handle = chm_open(QFile::encodeName(m_filePath).constData());
    return m_handle != nullptr;
}

bool CHelpFileReader::extractAll(const QString& targetFolder)
{
    return extractHelpFile(m_handle, m_filePath, targetFolder, &m_contentsFilePath);
}

void CHelpFileReader::parseContents(QHHCHandler* handler)
{
    // Needs extractAll first, since that call sets the contents path.
    QHHCParser parser;
    parser.parse(m_contentsFilePath, handler);
}
