// Printing the tape through the printing module (quorix-print.so), loaded the first time it is
// used: from $QUORIX_PRINT_MODULE when set, else beside the program (a build folder), else from
// the program's library folder (an installed program).
#pragma once

#include <QString>

#include "ui/main_window/print_job.h"

namespace quorix {

enum class PrintResult { Printed, Cancelled, NoModule };
// `outputFile` the file printed to, if any; `error` why the module could not be loaded.
PrintResult PrintWithModule(const PrintJob& job, QString& outputFile, QString& error);

}  // namespace quorix
