#include "system/data/SYS_PrecitaneUlozenia.h"

#include "system/data/SYS_Zaznam.h"

#include <QHash>
#include <exception>
#include <typeinfo>

namespace {

// Per session (another may work in another database), record class and number.
QList<TSYS_Connection::TRead>& Minule(const TSYS_Connection& c, const TSYS_Zaznam& z) {
  thread_local QHash<QByteArray, QList<TSYS_Connection::TRead>> m;
  return m[QByteArray::number(c.Session()) + ':' + typeid(z).name() + ':' + QByteArray::number(z.nCislo_triedy)];
}

// A save of many lines asks a code list's row once per value: more reads ahead than
// these would cost the first trip more than they save.
constexpr qsizetype nNajviac = 64;

} // namespace

TSYS_PrecitaneUlozenia::TSYS_PrecitaneUlozenia(TSYS_Connection& connection, const TSYS_Zaznam& z)
    : c(connection), aMinule(Minule(connection, z)), nVynimiek(std::uncaught_exceptions()) {
  pPred = c.SetTransactionLog(&log);
}

TSYS_PrecitaneUlozenia::~TSYS_PrecitaneUlozenia() {
  c.SetTransactionLog(pPred);
  if (std::uncaught_exceptions() > nVynimiek)
    return;
  aMinule = TSYS_Connection::Nezasiahnute(log);
  if (aMinule.size() > nNajviac)
    aMinule.resize(nNajviac);
}
