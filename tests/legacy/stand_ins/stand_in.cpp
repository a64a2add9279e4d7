// Stand-ins for the outside programs of the older calculation road. Each is
// built from this file with STAND_IN naming the one it plays; it reads its
// input in its working folder and leaves the files the road expects.
//   npp:    NPP_INPUT.txt -> NPP_OUTPUT.txt, plot_npp1.txt, plot_npp2.txt, End_of_NPP_exe.txt
//   hgp:    Hyd_Input.txt -> Hyd_output.txt, plot_hyd.txt, End_of_HGP_exe.txt
//   post:   plot_*.txt in its folder -> post_done.txt listing what it found
//   silent: ends without writing anything (a program that failed)
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

bool readAll(const char* name, std::string& out) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

void write(const char* name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

}  // namespace

int main() {
    // Long enough that the road really has to wait for the program.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string kind = STAND_IN;
    std::string input;
    if (kind == "npp") {
        if (!readAll("NPP_INPUT.txt", input)) return 1;
        write("NPP_OUTPUT.txt", "read " + std::to_string(input.size()) + " bytes\n");
        write("plot_npp1.txt", "npp1\n");
        write("plot_npp2.txt", "npp2\n");
        write("End_of_NPP_exe.txt", "");
    } else if (kind == "hgp") {
        if (!readAll("Hyd_Input.txt", input)) return 1;
        write("Hyd_output.txt", "read " + std::to_string(input.size()) + " bytes\n");
        write("plot_hyd.txt", "hyd\n");
        write("End_of_HGP_exe.txt", "");
    } else if (kind == "post") {
        std::string found;
        for (const char* f : {"plot_hyd.txt", "plot_npp1.txt", "plot_npp2.txt"})
            if (readAll(f, input)) found += std::string(f) + "\n";
        write("post_done.txt", found);
    }
    return 0;
}
