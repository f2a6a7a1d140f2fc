// Scripted answers for the storage list boxes, recording what each box showed.
#pragma once

#include "platform/UserMessages.h"
#include "storage/StorageDialogs.h"

#include <QList>

#include <deque>
#include <vector>

namespace storagetest
{
class FakeStorageDialogs : public storage::IStorageDialogs
{
  public:
    // Each answer: accepted with a row, or rejected (row -1). When the script runs out, boxes are rejected.
    std::deque<storage::ListChoice> answers;
    std::vector<storage::ListChoiceRequest> shown;
    int progressSteps = 0;

    static storage::ListChoice accept(int row) { return {true, row}; }
    static storage::ListChoice reject() { return {false, -1}; }

    storage::ListChoice chooseFromList(const storage::ListChoiceRequest& request) override
    {
        shown.push_back(request);
        if (answers.empty())
            return reject();
        const storage::ListChoice answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void setBusy(bool) override {}
    void beginProgress(const QString&, const QString&, int) override {}
    void setProgress(int) override { ++progressSteps; }
    void endProgress() override {}
};

// Message boxes answered from a script; records "title|text" of each box.
struct MessageLog
{
    std::deque<unsigned> answers; // buttons to press, in order; afterwards the default or first button
    QStringList boxes;
};
} // namespace storagetest


namespace storagetest
{
inline platform::MessagePresenter scripted(MessageLog& log)
{
    return [&log](const platform::MessageRequest& request)
    {
        log.boxes << request.title + "|" + request.text;
        if (!log.answers.empty())
        {
            const unsigned answer = log.answers.front();
            log.answers.pop_front();
            return static_cast<platform::MessageButton>(answer);
        }
        return request.defaultButton != platform::NoButton ? request.defaultButton : platform::Ok;
    };
}
} // namespace storagetest
