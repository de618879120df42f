/*
 * Splits one space-separated literal into codes on the first call and gives every caller a
 * reference to that single list.
 */
#include "core/ProvinceCodes.h"

namespace brisvola {

const QStringList &provinceCodes()
{
    // Codes must be separated by exactly one blank: a doubled blank would add an empty entry to
    // the list.
    static const QStringList codes =
        QString::fromLatin1(
            "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR "
            "CS CT CZ EE EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME "
            "MI MN MO MS MT NA NO NU OG OR OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG "
            "RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV")
            .split(QLatin1Char(' '));
    return codes;
}

} // namespace brisvola
