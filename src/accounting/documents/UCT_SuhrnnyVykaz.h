#pragma once

class TSYS_PrehladGridForm;

// Hands the first marked document of overview prehlad to the EC sales list: in one
// transaction the EC sales list's function is created for its folder, given that
// document as its only record and the parameters of the overview's dialog, run and
// freed. A failure, including a missing function, is reported and rolls back.
// Every overview whose documents enter the EC sales list runs its function so.
void SpustiSuhrnnyVykaz(TSYS_PrehladGridForm& prehlad);
