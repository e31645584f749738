// The program's entry point.
#include "engine/app_shell.h"

int main(int argc, char** argv)
{
    return Eng_Run(argc, argv);
}
