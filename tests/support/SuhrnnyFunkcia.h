#pragma once
#include <QString>
#include <QStringList>

class TSYS_Connection;
class TSYS_PrehladGridForm;

// A document's EC sales list entry as its overview's function runs it (53, 54, 55
// or 84): the dialog filled for the document as the user opens it, the goods amount
// sTovar typed over the proposal, then the function; the function log's texts.
QString SpustiSuhrnnyVykaz(TSYS_PrehladGridForm& p, int nFunkcia, int nDoklad, const char* sTovar);
// "kind|amount" of the document's EC sales list rows, goods first, read by c.
QStringList RiadkySuhrnneho(TSYS_Connection& c, int nDoklad);
