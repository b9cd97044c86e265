// A change the editor makes to the Source pane by program.
#pragma once

#include <utility>

#include "RichEditPane.h"

// Changes the pane by program: an update batch with the selection-change and
// change handlers detached, both restored however the change ends. Whether
// the handlers come back before or after the batch ends decides whether
// ending it raises a change notification in them.
class QuietChange {
public:
    enum Order { EndBatchThenReattach, ReattachThenEndBatch };

    QuietChange(RichEditPane* pane, Order order) : pane_(pane), order_(order) {
        pane_->BeginUpdate();
        selectionChange_ = std::exchange(pane_->OnSelectionChange, nullptr);
        change_ = std::exchange(pane_->OnChange, nullptr);
    }
    ~QuietChange() {
        if (order_ == EndBatchThenReattach) pane_->EndUpdate();
        pane_->OnSelectionChange = std::move(selectionChange_);
        pane_->OnChange = std::move(change_);
        if (order_ == ReattachThenEndBatch) pane_->EndUpdate();
    }
    QuietChange(const QuietChange&) = delete;
    QuietChange& operator=(const QuietChange&) = delete;

private:
    RichEditPane* pane_;
    Order order_;
    RichEditPane::NotifyHandler selectionChange_;
    RichEditPane::NotifyHandler change_;
};
