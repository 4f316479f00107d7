/*
 * Creates the set on the first call and returns that same object afterwards.
 */
#include "LastChoices.h"

LastChoices& lastChoices()
{
    static LastChoices choices;
    return choices;
}
