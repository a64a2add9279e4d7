#pragma once
// Help by context number: each screen's help button shows the page of its
// context, <program folder>/help/<context>.html. A missing page shows nothing.

#include <string>

namespace ovix {

class Help {
public:
    virtual ~Help() = default;
    // Shows the page of the context; true when a page was shown.
    virtual bool show(int context) = 0;
};

// Where the page of a context lives under the program folder.
std::string helpPagePath(const std::string& programFolder, int context);

}  // namespace ovix
