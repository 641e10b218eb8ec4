#include "protocol/messages/CFLDecoderPrint.h"

CFLDecoderPrintRequest::CFLDecoderPrintRequest() : CuKvRequest(OP_funDecoderPrint, 128, 128) {}

void CFLDecoderPrintRequest::bind(CuFieldSet& fs)
{
    fs.add("time", time);
    fs.add("id", id);
}
