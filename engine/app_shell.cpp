#include "engine/app_shell.h"

int Eng_Run(int, char**)
{
    return 0;
}
