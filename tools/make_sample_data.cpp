// Writes the data shipped beside the program (currency list, new-case
// defaults, sample library entries and sample cases) into a program folder:
//   make_sample_data <folder>        e.g. make_sample_data data
// Existing files of the same names are replaced.

#include <iostream>

#include "tools/sample_data.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sample_data <program folder>\n";
        return 2;
    }
    std::string error;
    if (!ovix::sample::WriteSampleData(argv[1], &error)) {
        std::cerr << "make_sample_data: " << error << "\n";
        return 1;
    }
    for (const std::string& f : ovix::sample::SampleDataFiles()) std::cout << f << "\n";
    return 0;
}
