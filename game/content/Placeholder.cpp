namespace holdout {}
