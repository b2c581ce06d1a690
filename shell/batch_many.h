#pragma once
// The command line's run over many charts (-d OUTDIR --format ...): every chart document given is
// opened as the window opens it and exported in each format into the folder, under the document's
// own name with the format's extension, all in one start of the toolkit. A document that fails is
// reported and the others go on; a name that another document of the run already takes, or a file
// already there (without --force), is reported and not written.
//
// The charts are drawn on the calling thread, or with jobs above 1 by that many threads at once, each
// with its own window, chart state, device layer and layout page (made on the calling thread, where
// the toolkit's devices are made); the fonts, the pictures' painting and the output devices
// are the toolkit's, which paint on any thread. The files are written by threads of their own, so
// that each file's flush to disk overlaps the drawing of the next chart; each is written as
// base::ReplaceFile writes one. Messages come out per document, in the order the documents were
// given, whatever the order they were done in.
#include <iosfwd>

#include "shell/batch_options.h"
#include "shell/batch_run.h"

namespace shell {

// Returns the exit status: 0 every output written, 1 some document or output failed, 2 a folder
// that does not exist or takes no file (before any work).
int RunManyCharts(const BatchProgram& program, const BatchToolkit& toolkit, const BatchOptions& options,
                  std::ostream& err);

}  // namespace shell
