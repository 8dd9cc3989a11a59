// A file of the lowest layer that reaches above it.
#include "rules/settings.h"
#include "files/file_write.h"
