// The strict metafile reader of the toolkit's tests, built into these tests too: the device
// layer's metafile output is read back by it.
#include "tests/ui/wmf_reader.cpp"  // NOLINT(bugprone-suspicious-include)
