// glimmra-parameters: writes the instrument's parameter table as JSON, to the file named on the
// command line or to standard output. The bank's tools (scripts/bank/bank.py) read it, so that
// the voicing sheets take every parameter's order, range and default from the instrument itself.

#include "params/ParameterTableJson.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

int main (int argc, char* argv[])
{
    if (argc > 2 || (argc == 2 && (std::strcmp (argv[1], "--help") == 0 || std::strcmp (argv[1], "-h") == 0)))
    {
        std::cerr << "usage: glimmra-parameters [FILE]\n"
                     "Writes the parameter table as JSON to FILE, or to standard output.\n";
        return argc == 2 ? 0 : 2;
    }

    if (argc == 1)
    {
        glimmra::writeParameterTableJson (std::cout);
        return std::cout.good() ? 0 : 1;
    }

    std::ofstream file (argv[1], std::ios::binary | std::ios::trunc);

    if (file)
        glimmra::writeParameterTableJson (file);

    file.close();

    if (! file)
    {
        std::cerr << "glimmra-parameters: cannot write " << argv[1] << '\n';
        std::remove (argv[1]);
        return 1;
    }

    return 0;
}
