/*
 * Puts links, FIFOs and folders where a write is about to happen and watches how the write fares.
 * plant sets up one fixed obstacle, finishesWithin bounds a call that a FIFO may hold, and the two
 * race functions keep changing a name on a second thread while the caller's thread writes. Both
 * races go through writeWhile, which joins the racer before it returns.
 */
#include "common/planted_links.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <future>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/temp_dir.h"

namespace ovix::test {

namespace stdfs = std::filesystem;

const char* plantName(Plant p) {
    switch (p) {
        case Plant::TargetLinkOut: return "target a link leading out";
        case Plant::DanglingLinkOut: return "target a dangling link leading out";
        case Plant::FolderLinkOut: return "folder a link leading out";
        case Plant::LinkInside: return "target a link staying inside";
        case Plant::Fifo: return "target a FIFO";
    }
    return "?";
}

void plant(Plant p, const std::string& program, const std::string& outside, const std::string& target,
           const std::string& folder, const std::string& inside) {
    writeBytes(outside + "/victim", "keep");
    const std::string at = program + "/" + target;
    stdfs::create_directories(stdfs::path(at).parent_path());
    // A link is removed itself, not what it leads to. The name has to be free, because
    // create_symlink and mkfifo fail on one that exists.
    stdfs::remove_all(at);
    switch (p) {
        case Plant::TargetLinkOut: stdfs::create_symlink(outside + "/victim", at); break;
        // Nothing here creates "gone", so a write that follows this link would make a new file
        // outside rather than change one.
        case Plant::DanglingLinkOut: stdfs::create_symlink(outside + "/gone", at); break;
        case Plant::FolderLinkOut: {
            const std::string real = program + "/" + folder;
            const std::string copy = outside + "/" + folder;
            stdfs::create_directories(copy);
            // The content is copied out before the folder gives way to the link, so paths below it
            // still resolve, but to files outside.
            stdfs::copy(real, copy, stdfs::copy_options::recursive | stdfs::copy_options::overwrite_existing);
            stdfs::remove_all(real);
            stdfs::create_directory_symlink(copy, real);
            break;
        }
        case Plant::LinkInside:
            writeBytes(program + "/" + inside, "keep");
            stdfs::create_symlink(program + "/" + inside, at);
            break;
        case Plant::Fifo: ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0) << at; break;
    }
}

bool finishesWithin(std::chrono::milliseconds limit, const std::function<void()>& work,
                    const std::vector<std::string>& fifos) {
    // A deferred task would never report ready, hence launch::async. The future's destructor waits
    // for the thread, so a held call has to be freed below before this function can return.
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(limit) == std::future_status::ready) {
        done.get();
        return true;
    }
    ADD_FAILURE() << "the call did not return within " << limit.count() << " ms";
    // A writer held on a FIFO goes on once a reader opens it; a closed
    // reader must then not end the test by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<int> readers;
    // With O_NONBLOCK a FIFO opens for reading at once, even when it has no writer yet.
    for (const std::string& f : fifos) readers.push_back(::open(f.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // Reading on drains the pipes, so a writer with more data than a pipe holds is not held again.
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        char buf[4096];
        for (int fd : readers)
            if (fd >= 0) (void)::read(fd, buf, sizeof buf);
    }
    for (int fd : readers)
        if (fd >= 0) ::close(fd);
    done.get();
    return false;
}

namespace {

// Runs `write` over and over for `duration` while `race` runs on a thread
// of its own until `stop` is set; how many times `write` ran. It stops
// early once `write` returns false.
long writeWhile(const std::function<void(const std::atomic<bool>& stop)>& race, std::chrono::milliseconds duration,
                const std::function<bool()>& write) {
    std::atomic<bool> stop{false};
    std::thread racer([&] { race(stop); });
    long writes = 0;
    const auto until = std::chrono::steady_clock::now() + duration;
    // The clock is read between writes, so the last one may overrun the duration. A write that
    // returns false is not counted: true, true, false gives 2.
    while (std::chrono::steady_clock::now() < until) {
        if (!write()) break;
        ++writes;
    }
    stop.store(true);
    racer.join();
    return writes;
}

}  // namespace

long writeWhileALinkerRaces(const std::string& outside, const std::string& name, std::chrono::milliseconds duration,
                            const std::function<bool()>& write) {
    // The name switches between missing and a second hard link to the outside file, so writing in
    // place through it would change that file's bytes. Failed calls are ignored, as the writer may
    // have taken or removed the name in between.
    const auto linker = [&](const std::atomic<bool>& stop) {
        while (!stop.load()) {
            (void)::link(outside.c_str(), name.c_str());
            (void)::unlink(name.c_str());
        }
    };
    return writeWhile(linker, duration, write);
}

long writeWhileAPlanterRaces(const std::string& program, const std::string& name, const std::string& outside,
                             const std::string& inside, std::chrono::milliseconds duration,
                             const std::function<bool()>& write) {
    const std::string at = program + "/" + name;
    // The spare name is in the same folder as the real one, so a rename between them stays on one
    // file system and takes effect in a single step.
    const std::string spare = program + "/" + name + ".planted";
    const std::string gone = stdfs::path(outside).parent_path().string() + "/gone";
    const auto clear = [](const std::string& path) {
        std::error_code ec;
        // The error_code form reports a failure without throwing; an exception leaving the
        // planter's thread would end the whole test program.
        stdfs::remove_all(path, ec);
    };
    const std::vector<std::function<void()>> plants = {
        [&] { (void)::symlink(outside.c_str(), spare.c_str()); },
        [&] { (void)::symlink(gone.c_str(), spare.c_str()); },
        [&] { (void)::mkdir(spare.c_str(), 0755); },
        [&] { (void)::mkfifo(spare.c_str(), 0644); },
        [&] { (void)::symlink((program + "/" + inside).c_str(), spare.c_str()); },
        [&] {
            const int fd = ::open(spare.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd >= 0) ::close(fd);
        },
        [] {},
    };
    const auto planter = [&](const std::atomic<bool>& stop) {
        for (std::size_t k = 0; !stop.load(); k = (k + 1) % plants.size()) {
            clear(spare);
            plants[k]();
            // Whatever stands under the name now stands under the spare one,
            // and is cleared before the next plant; nothing there yet is
            // planted by a plain rename.
            if (::renameat2(AT_FDCWD, spare.c_str(), AT_FDCWD, at.c_str(), RENAME_EXCHANGE) != 0)
                (void)::rename(spare.c_str(), at.c_str());
            // At the last of the seven plants, k = 6, no spare was made and both renames fail, so
            // the name is cleared here and the writer also meets a missing one.
            if (k + 1 == plants.size()) clear(at);
        }
    };
    const long writes = writeWhile(planter, duration, write);
    // The planter has been joined, so nothing is planted again after this.
    clear(spare);
    clear(at);
    return writes;
}

}  // namespace ovix::test
