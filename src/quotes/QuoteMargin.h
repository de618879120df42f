#pragma once

#include <QString>
#include <QStringList>

// The margin of a quote, on screen only: what its dishes cost against what it earns before VAT.
// A line's dish is found among the recipes as for the allergens (the same name, trimmed, without
// regard to case, or the recipe's name cut to the line's capacity); its recipes with a cost sheet
// give the cost of a portion at today's prices (when several do, the dearest, the safe side of a
// margin), and the line costs its quantity (1 when empty, as the totals take it) times that. A
// line with a description whose dish has no recipe, no sheet, or a sheet that is incomplete is a
// line without cost.
namespace quotes {

// descriptions and quantities: the lines' texts, in order. totImponibile and totEsente: the
// totals as shown, empty while they are not computed.
// "Costo materie prime: € 1234,50 - Margine: € 2345,50 (65,5 %)", followed by
// " - 3 righe senza costo" (" - 1 riga senza costo"); the cost alone while the totals are empty;
// "Costo materie prime: non calcolato" when no line has a cost.
QString marginText(const QStringList &descriptions, const QStringList &quantities,
                   const QString &totImponibile, const QString &totEsente);

} // namespace quotes
