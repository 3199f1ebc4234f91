#pragma once

// A record of the dormant converter; it has no fields.
class QFNetworkDataConvertDataWrap {};
