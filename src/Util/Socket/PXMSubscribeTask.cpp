/*
 * Reads the subscription's id before the pointer is moved into its field; a null subscription
 * gives an empty id.
 */
#include "Util/Socket/PXMSubscribeTask.h"

#include "net/StompSubscription.h"

PXMSubscribeTask::PXMSubscribeTask(std::string topic, std::shared_ptr<net::StompSubscription> stompSubTask)
    : topic_(std::move(topic)),
      taskIdentifer_(stompSubTask ? stompSubTask->identifier() : std::string()),
      stompSubTask_(std::move(stompSubTask)) {}
