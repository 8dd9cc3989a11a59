// Tells the windows, on their own thread, that a write finished behind them has ended
// (files/write_behind.h), so they can finish it and say how it went.
#pragma once

#include <QObject>

namespace qm {

class WriteNotice : public QObject {
    Q_OBJECT

public:
    // The one notice of the program; the first call, on the window's thread, hooks it up.
    static WriteNotice& Get();

signals:
    // Emitted from the writer's thread; connections made on the window's thread are queued.
    void Ended();

private:
    WriteNotice() = default;
};

}  // namespace qm
