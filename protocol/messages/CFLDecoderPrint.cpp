#include "protocol/messages/CFLDecoderPrint.h"

CFLDecoderPrintRequest::CFLDecoderPrintRequest() : CuKvRequest(150, 128, 128) {}

void CFLDecoderPrintRequest::bind(CuFieldSet& fs)
{
    fs.add("time", time);
    fs.add("id", id);
}

CFLDecoderPrintResponse::CFLDecoderPrintResponse() : CuEmptyAnswer(150, true) {}
