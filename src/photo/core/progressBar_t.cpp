/*
 * Draws a one-line text bar on standard error, rewritten in place through the carriage return;
 * init comes first, because it sets the total that update and done measure against.
 */
#include "progressBar_t.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace yafaray
{
void ConsoleProgressBar_t::init(int totalSteps)
{
    m_total = std::max(1, totalSteps);
    m_done = 0;
    m_lastPercent = -1;
    print();
}

void ConsoleProgressBar_t::update(int steps)
{
    m_done = std::min(m_total, m_done + steps);
    print();
}

void ConsoleProgressBar_t::done()
{
    m_done = m_total;
    print();
    std::fputc('\n', stderr);
}

void ConsoleProgressBar_t::print()
{
    const int percent = m_total > 0 ? int(100LL * m_done / m_total) : 0;
    // Steps that leave the whole percentage unchanged print nothing: with a total of 1000, ten
    // single steps give one redraw.
    if (percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    const int barWidth = std::max(1, m_width - 16);
    const int filled = barWidth * percent / 100;
    const std::string bar = std::string(filled, '#') + std::string(barWidth - filled, ' ');
    std::fprintf(stderr, "\rRendering [%s] %3d%%", bar.c_str(), percent);
    std::fflush(stderr);
}
} // namespace yafaray
