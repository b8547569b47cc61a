#pragma once

#include <string>

#include "link/qr_code.h"

// The symbol with its quiet zone as text for a terminal, two module rows to a line, drawn
// with the half blocks ▀ ▄ █ as dark ink on a light ground. With `colours`, each line sets
// black on white itself so that the code reads the same on a dark terminal; without, the
// characters stand alone (for a file or a pipe). Lines end in "\n".
std::string qr_terminal_text(const QrMatrix& matrix, bool colours);
