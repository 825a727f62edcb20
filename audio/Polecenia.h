#pragma once
// What the three transport controls do, written once for both programs.
// Each rule returns the operation it chose; a missing sound, or one whose
// load failed, gets none. The operation's own result is not examined.

#include "Dzwiek.h"

enum class Wybor { Nic, Odtwarzanie, Wznowienie, Pauzowanie, Zatrzymanie };

Wybor PolecenieOdtwarzaj(Dzwiek* dzwiek);
Wybor PoleceniePauza(Dzwiek* dzwiek);
Wybor PolecenieZatrzymaj(Dzwiek* dzwiek);
