#pragma once
// What a hostile archive can leave where the program writes: the target
// replaced by a link leading out of the program folder (to an existing file
// or to none), the folder on the way replaced by such a link, a link that
// stays inside, or a FIFO. The tables of every writer lay their targets out
// with these, and run each write under a deadline of its own.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace ovix::test {

enum class Plant {
    TargetLinkOut,    // the target: a link to an existing file outside
    DanglingLinkOut,  // the target: a link to a file outside that is not there
    FolderLinkOut,    // the target's folder: a link to a look-alike folder outside
    LinkInside,       // the target: a link to a file inside that stays inside
    Fifo,             // the target: a FIFO nobody reads
};

const char* plantName(Plant p);

// Lays out one plant in `program` for the writer's `target` (relative to
// it) and its `folder` (relative, or empty when the row has none). Outside,
// in `outside`, stand "victim" ("keep") and, for FolderLinkOut, a copy of
// the folder. LinkInside points at `inside` (relative to `program`, holding
// "keep" afterwards), by its absolute path.
void plant(Plant p, const std::string& program, const std::string& outside, const std::string& target,
           const std::string& folder, const std::string& inside);

// Runs `work` on a thread of its own and waits at most `limit`. A call that
// has not returned by then fails the test; every FIFO in `fifos` is then
// opened for reading, which lets a writer blocked on it go on, so the test
// ends. True when the work returned in time.
bool finishesWithin(std::chrono::milliseconds limit, const std::function<void()>& work,
                    const std::vector<std::string>& fifos = {});

// Runs `write` over and over for `duration` while a thread of its own links
// the file `outside` under the path `name` and removes that name again,
// over and over, so that the name changes at any moment of a write. How
// many times `write` ran; it stops early once `write` returns false.
long writeWhileALinkerRaces(const std::string& outside, const std::string& name, std::chrono::milliseconds duration,
                            const std::function<bool()>& write);

// As writeWhileALinkerRaces, while a thread of its own swaps in under `name`
// (a plain name in the folder `program`), one after another and each in one
// step: a link to the file `outside`, a link to a file beside it that is not
// there, a folder, a FIFO, a link to `inside` (a path relative to
// `program`, whose folder exists), a regular file, and nothing.
long writeWhileAPlanterRaces(const std::string& program, const std::string& name, const std::string& outside,
                             const std::string& inside, std::chrono::milliseconds duration,
                             const std::function<bool()>& write);

}  // namespace ovix::test
