#pragma once
#include <functional>

class TFNC_ParamForm;

// The EC sales list entry of one document, as the document classes' functions start
// it: in one transaction, function 52 of the EC sales list records (class 47, folder
// 48) is created with its dialog, fKontrola (may raise EKolmar) accepts the document,
// and function 52 runs for document nDoklad alone with the dialog values of pParam
// (ZARADIT, V_DIC, V_ICDPH, P_DIC, P_ICDPH, TROJSTRANNY, TOVAR, SLUZBY). A missing
// function 52 fails with "Chyba pri vytvorení funkcie pre súhrnný výkaz !" before the
// check; every failure is reported after "Chyba pri vykonaní funkcie, chybové
// hlásenie:". The created function is freed in every case.
void SpustiSuhrnnyVykaz(const TFNC_ParamForm* pParam, int nDoklad, const std::function<void()>& fKontrola = {});
