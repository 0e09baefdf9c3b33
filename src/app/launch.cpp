namespace ringfall {}
