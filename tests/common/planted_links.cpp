#include "common/planted_links.h"

#include <atomic>
#include <csignal>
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
    stdfs::remove_all(at);
    switch (p) {
        case Plant::TargetLinkOut: stdfs::create_symlink(outside + "/victim", at); break;
        case Plant::DanglingLinkOut: stdfs::create_symlink(outside + "/gone", at); break;
        case Plant::FolderLinkOut: {
            const std::string real = program + "/" + folder;
            const std::string copy = outside + "/" + folder;
            stdfs::create_directories(copy);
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
    for (const std::string& f : fifos) readers.push_back(::open(f.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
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

long writeWhileALinkerRaces(const std::string& outside, const std::string& name, std::chrono::milliseconds duration,
                            const std::function<bool()>& write) {
    std::atomic<bool> stop{false};
    std::thread linker([&] {
        while (!stop.load()) {
            (void)::link(outside.c_str(), name.c_str());
            (void)::unlink(name.c_str());
        }
    });
    long writes = 0;
    const auto until = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < until) {
        if (!write()) break;
        ++writes;
    }
    stop.store(true);
    linker.join();
    return writes;
}

}  // namespace ovix::test
