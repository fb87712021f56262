// The lines of the main forms, and of the supporting forms whose registry rows name them, that
// the cursor stops on although the computation writes them: whatever is typed there would be
// replaced at the next recalculation.
#pragma once

namespace forms {

enum class ComputedLine {
  kEntered,             // the user's line (the computation at most limits it)
  kOverridable,         // computed unless F9 has marked it overridden
  kFromSupportingForm,  // computed from the supporting form F6 opens on it
};

// What the line is, from its form's registry row.
ComputedLine computed_line(int form, int line);

}  // namespace forms
