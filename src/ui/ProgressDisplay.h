#pragma once

namespace korvel::ui {

// Where a long run shows how far it is: the status window, or nothing.
class ProgressDisplay
{
public:
    virtual ~ProgressDisplay() = default;
    // Shows the display at 0 of total.
    virtual void start(int total) = 0;
    virtual void advance(int done) = 0;
};

} // namespace korvel::ui
