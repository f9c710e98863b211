// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// German sentences for the ways a run can end.
#pragma once

#include <QString>

#include "run/runend.h"

/// The error sentence for an end that is not the program's own normal end
/// (time limit, crash, exit status, ...), empty for exit status 0 and for a
/// stop by the learner. Knows nothing of the program's output.
QString endingError(const RunEnd& end);

/// The sentence for a run the learner stopped.
QString stoppedNote();

/// The sentence for output beyond the limit.
QString cutNote();

/// The sentence for a run that asked for more memory than allowed.
QString memoryError();
