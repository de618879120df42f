/*
 * Wires the check buttons of the issuer's and customer's blocks: each VAT number and tax code
 * field is paired with its button and the check it opens.
 */
#include "quotes/QuoteChecks.h"

#include "checks/OpenCheck.h"

namespace quotes {

void connectQuoteChecks(QWidget *window)
{
    using namespace brisvola::checks;
    connectCheckButtons(window, {
                                    {"btnIvaDitta", "txtIvaDitta", openVatCheck},
                                    {"btnCodFiscDitta", "txtCodFiscDitta", openTaxCodeCheck},
                                    {"btnIvaCliente", "txtIvaCliente", openVatCheck},
                                    {"btnCodFiscCliente", "txtCodFiscCliente", openTaxCodeCheck},
                                });
}

} // namespace quotes
