// The statement's rows and their commands, and the opening of a line's supporting copy.
#pragma once

#include <cstdint>

struct Program;

namespace forms {

// Statement rows: the row of a description or amount line (-1 for other lines), and the row
// commands.
int statement_row(int line);
void statement_title(Program& p, int copy_index);
void insert_row(Program& p, int line);
void delete_row(Program& p, int line);
void sort_rows(Program& p, char key, char order);
// Alt-F1 on a statement: the sort dialog. Returns true when the rows were sorted.
bool sort_dialog(Program& p);
// True when every row has a blank description and no amount.
bool statement_is_empty(Program& p);
// The sum of the 45 row amounts, stored into the total line.
int32_t statement_total(Program& p);

// F6: the copy attached to line i of copy a, opened or created; -1 when the user backed out or a
// limit was hit, -2 after a message with nothing to open.
int open_supporting(Program& p, int copy_index, int line);

}  // namespace forms
