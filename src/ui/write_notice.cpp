#include "ui/write_notice.h"

#include "files/write_behind.h"

namespace qm {

WriteNotice& WriteNotice::Get() {
    // Never destroyed: a writer may still end while the program shuts down.
    static WriteNotice* notice = [] {
        auto* n = new WriteNotice;
        SetWriteDoneHook([n] { emit n->Ended(); });
        return n;
    }();
    return *notice;
}

}  // namespace qm
