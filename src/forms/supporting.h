// The statement's rows and their commands, and the opening of a line's supporting copy.
#pragma once

#include <cstdint>

namespace forms {

struct FormsContext;

// Statement rows: the title and the row commands.
void statement_title(FormsContext& p, int copy_index);
void insert_row(FormsContext& p, int line);
void delete_row(FormsContext& p, int line);
void sort_rows(FormsContext& p, char key, char order);
// Alt-F1 on a statement: the sort dialog. Returns true when the rows were sorted.
bool sort_dialog(FormsContext& p);
// True when every row has a blank description and no amount.
bool statement_is_empty(FormsContext& p);
// The sum of the 45 row amounts, stored into the total line.
int32_t statement_total(FormsContext& p);

// F6: the copy attached to line i of copy a, opened or created; -1 when the user backed out or a
// limit was hit, -2 after a message with nothing to open.
int open_supporting(FormsContext& p, int copy_index, int line);

}  // namespace forms
