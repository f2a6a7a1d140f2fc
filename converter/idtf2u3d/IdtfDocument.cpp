#include "IdtfDocument.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace
{
// Blocks nest a few levels deep in any IDTF file; deeper nesting is refused, not followed.
const size_t maximumDepth = 32;

std::runtime_error parseError(int lineNumber, const std::string& what)
{
    return std::runtime_error("IDTF line " + std::to_string(lineNumber) + ": " + what);
}

std::vector<std::string> splitWords(const std::string& text, int lineNumber)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size())
    {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r')
        {
            ++i;
            continue;
        }
        if (c == '"')
        {
            const size_t end = text.find('"', i + 1);
            if (end == std::string::npos)
                throw parseError(lineNumber, "unterminated quoted text");
            words.push_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\r' &&
               text[end] != '"')
            ++end;
        words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}
} // namespace

const IdtfLine* IdtfLine::find(const std::string& key) const
{
    for (const IdtfLine& child : children)
        if (!child.words.empty() && child.words.front() == key)
            return &child;
    return nullptr;
}

const std::string& IdtfLine::value(const std::string& key) const
{
    const IdtfLine* line = find(key);
    if (!line || line->words.size() < 2)
        throw parseError(lineNumber, "missing " + key);
    return line->words[1];
}

IdtfDocument IdtfDocument::parse(const std::string& text)
{
    IdtfDocument document;
    std::vector<IdtfLine*> open{&document.m_root};
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw))
    {
        ++lineNumber;
        std::vector<std::string> words = splitWords(raw, lineNumber);
        if (words.empty())
            continue;
        if (words.size() == 1 && words.front() == "}")
        {
            if (open.size() == 1)
                throw parseError(lineNumber, "\"}\" without an open block");
            open.pop_back();
            continue;
        }
        IdtfLine line;
        line.lineNumber = lineNumber;
        if (words.back() == "{")
        {
            words.pop_back();
            line.opensBlock = true;
        }
        line.words = std::move(words);
        IdtfLine* parent = open.back();
        parent->children.push_back(std::move(line));
        if (parent->children.back().opensBlock)
        {
            if (open.size() > maximumDepth)
                throw parseError(lineNumber, "blocks nested too deeply");
            open.push_back(&parent->children.back());
        }
    }
    if (open.size() != 1)
        throw parseError(lineNumber, "a block is not closed");
    return document;
}

IdtfDocument IdtfDocument::load(const std::string& path)
{
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file.is_open())
        throw std::runtime_error("cannot open " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str());
}
