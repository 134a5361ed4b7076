#pragma once

class TSYS_PrehladGridForm;

// The self-assessment of VAT for the first marked document of overview prehlad
// (functions 30 of the received invoices, 124 of the cash documents, 136 of the tax
// documents of provided advances), as its dialog's parameters say: in one
// transaction the input, then the output document is created (double entry: an
// input and an output VAT document with the source as related document, the base
// and the VAT code and the year's self-assessment template; single entry: an
// internal document of the single-entry books for each side), then the existing
// ones chosen for it are deleted through their overviews. The first refusal undoes
// it all and is reported. A received invoice's documents belong to the year of the
// dialog's date, the others' to the working year.
void SpustiSamozdanenie(TSYS_PrehladGridForm& prehlad);
