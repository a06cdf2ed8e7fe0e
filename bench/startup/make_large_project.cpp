// Writes the large benchmark project (about 17 MB) to the file named.
#include <iostream>

#include "large_project.h"
#include "project/project_file.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: orvella_bench_make_project <file.ovp>\n";
    return 2;
  }
  orvella::bench::LargeProject project;
  const std::string failure = orvella::SaveProject(project.document, argv[1]);
  if (!failure.empty()) std::cerr << failure << "\n";
  return failure.empty() ? 0 : 1;
}
