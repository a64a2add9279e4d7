#pragma once
// How the model, the files and the calculations tell the user something: a
// notice with a text, an icon and a title, and nothing to answer. Only the
// screens ask questions; the shell hands its Prompter (which is a sink) to
// the code below it, and headless tools and tests pass a sink of their own.

#include <functional>
#include <string>

namespace ovix {

enum class MsgIcon { None, Information, Warning, Critical, Question };

inline constexpr const char* kProgramTitle = "OVIX";

class MessageSink {
public:
    virtual ~MessageSink() = default;

    // Lines are joined with carriage returns ("\r"), as the messages are
    // written; a notice with no title of its own shows the program's title.
    void message(const std::string& text, MsgIcon icon = MsgIcon::None, const std::string& title = {}) {
        showNotice(title.empty() ? std::string(kProgramTitle) : title, text, icon);
    }

protected:
    virtual void showNotice(const std::string& title, const std::string& text, MsgIcon icon) = 0;
};

// A sink that says nothing: for working figures out on a copy, where only
// whether they can be worked out matters, or where another road says why.
class QuietSink : public MessageSink {
protected:
    void showNotice(const std::string&, const std::string&, MsgIcon) override {}
};

// A yes/no question that code below the screens needs answered (whether to
// replace an existing library file): the caller passes how it is asked.
// True means Yes.
using YesNoQuestion = std::function<bool(const std::string& text)>;

}  // namespace ovix
