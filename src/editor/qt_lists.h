// Display lists as the widgets take them. The catalogues change only when they are built
// again, so each list is turned into Qt strings once and kept, not once per category click.
#pragma once

#include <QStringList>

#include "ini/gbk_text.h"

namespace qm {

// The list's items as Qt strings, taken from the last few lists converted when one holds the
// same items.
QStringList QtListOf(const TextList& list);

}  // namespace qm
