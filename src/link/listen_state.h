#pragma once

// Whether phones can reach the server on its port, and if not, why.
enum class ListenState { serving, port_in_use, cannot_listen };
