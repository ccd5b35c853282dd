/*
 * Hands out the one process-wide Globals, built on first call.
 */
#include "model/Globals.h"

Globals& theGlobals()
{
    static Globals state;
    return state;
}
